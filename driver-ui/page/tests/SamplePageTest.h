#pragma once
// A test of the settings page for the sample 58 mm record: the record, which a test may change
// before it shows the page, and the sheet once shown.
#include <gtest/gtest.h>
#include <memory>
#include "PageSheet.h"

class SamplePageTest : public ::testing::Test {
  protected:
    SamplePageTest() : sample_(testhost::MakeSample58mmSetting()) {}
    UISetting& Setting() { return sample_->Setting; }
    DEVMODEW& Dm() { return sample_->Setting.DevMode.Public; }
    DriverDevMode& Driver() { return sample_->Setting.DevMode; }
    PrinterCaps& Caps() { return sample_->Caps; }

    // Shows the page for the record as the test has set it.
    PageSheet& Show() {
        sheet_ = std::make_unique<PageSheet>(Setting());
        EXPECT_TRUE(sheet_->Shown());
        return *sheet_;
    }

    std::unique_ptr<testhost::SampleSetting> sample_;
    std::unique_ptr<PageSheet> sheet_;
};
