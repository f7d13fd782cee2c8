/*
 * Holds the About dialog's texts, starting from the design-time ones until Form_Load puts in the
 * application's title and version. The system information button and the homepage label hand their
 * work to StartSysInfo and the services.
 */
#include "about/frmAbout.h"

#include "about/AboutServices.h"
#include "about/AboutTexts.h"
#include "about/StartSysInfo.h"

frmAbout::frmAbout(Registry& registry, AboutServices& services)
    : registry_(registry),
      services_(services),
      caption_(about_texts::designCaption()),
      title_(about_texts::designTitle()),
      version_(about_texts::designVersion()) {}

void frmAbout::Form_Load() {
  caption_ = about_texts::captionFor(about_texts::applicationTitle());
  version_ = about_texts::programVersionText();
  title_ = about_texts::applicationTitle();
}

void frmAbout::cmdSysInfo_Click() { StartSysInfo(registry_, services_); }

void frmAbout::Label2_Click() { services_.openUrl(about_texts::homepage()); }
