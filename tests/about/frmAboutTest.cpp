/*
 * Tests the About form with an empty in-memory registry and the recording services. It covers the
 * version text format, what Form_Load puts in the caption and labels, the link opening the home
 * page, and the system-information button reaching its lookup.
 */
#include "about/AboutTexts.h"
#include "about/MemoryRegistry.h"
#include "about/frmAbout.h"
#include "about/FakeAboutServices.h"

#include "PixquiltVersion.h"

#include <gtest/gtest.h>

namespace {

// Each part is plain decimal with no padding: 10, 0, 305 gives "Version 10.0.305".
TEST(AboutTexts, VersionIsPlainDecimalWithoutLeadingZeros) {
  EXPECT_EQ(about_texts::versionText(1, 1, 2), QStringLiteral("Version 1.1.2"));
  EXPECT_EQ(about_texts::versionText(10, 0, 305), QStringLiteral("Version 10.0.305"));
}

TEST(frmAbout, LoadingReplacesTheDesignTexts) {
  MemoryRegistry registry;
  FakeAboutServices services;
  frmAbout form(registry, services);
  EXPECT_EQ(form.lblTitle(), about_texts::designTitle());

  form.Form_Load();

  EXPECT_EQ(form.caption(), QStringLiteral("Pixquiltのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(form.lblTitle(), QStringLiteral("Pixquilt"));
  EXPECT_EQ(form.lblVersion(), about_texts::versionText(PIXQUILT_VERSION_MAJOR, PIXQUILT_VERSION_MINOR,
                                                        PIXQUILT_VERSION_PATCH));
}

TEST(frmAbout, TheLinkOpensTheHomePage) {
  MemoryRegistry registry;
  FakeAboutServices services;
  frmAbout form(registry, services);

  form.Label2_Click();

  EXPECT_EQ(services.openedUrls, QStringList{QStringLiteral(PIXQUILT_HOMEPAGE)});
  EXPECT_TRUE(services.messages.empty());
}

// The registry is empty, so the lookup finds nothing and its single message is the only trace the
// click leaves.
TEST(frmAbout, SystemInformationButtonRunsTheLookup) {
  MemoryRegistry registry;
  FakeAboutServices services;
  frmAbout form(registry, services);

  form.cmdSysInfo_Click();

  EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
