#pragma once

#include <QString>

class Registry;
class AboutServices;

// The About dialog's logic: the texts it loads and what its controls do. A view shows these
// texts; a new instance is made for every opening, so each one loads afresh.
class frmAbout {
 public:
  frmAbout(Registry& registry, AboutServices& services);

  const QString& caption() const { return caption_; }
  const QString& lblTitle() const { return title_; }
  const QString& lblVersion() const { return version_; }

  void Form_Load();
  void cmdSysInfo_Click();
  void Label2_Click();

 private:
  Registry& registry_;
  AboutServices& services_;
  QString caption_;
  QString title_;
  QString version_;
};
