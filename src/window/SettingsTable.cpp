/*
 * Lists each window setting kept between runs with its key, its default text and how to reach its
 * control. Text boxes are reached through a pointer to the Form1 member, and other controls
 * through a setter and getter that work on an int. settingsTable exposes the static array as a
 * span.
 */
#include "window/SettingsTable.h"

#include "window/Form1.h"
#include "window/GetOptionIndex.h"
#include "engine/options/WindowSettingKeys.h"

namespace {

// Rows without a member pointer carry a setter that writes the stored int into the control and a
// getter that reads it back. For the option group, the getter converts GetOptionIndex's result to
// int.
const StoredSetting kSettings[] = {
    {window_settings::SizeY.key, window_settings::SizeY.defaultText, &Form1::textSizeY},
    {window_settings::SizeX.key, window_settings::SizeX.defaultText, &Form1::textSizeX},
    {window_settings::Yoko.key, window_settings::Yoko.defaultText, &Form1::textYOKO},
    {window_settings::Tate.key, window_settings::Tate.defaultText, &Form1::textTATE},
    {window_settings::ThHeight.key, window_settings::ThHeight.defaultText, &Form1::textThHeight},
    {window_settings::ThWidth.key, window_settings::ThWidth.defaultText, &Form1::textThWidth},
    {window_settings::JpegVal.key, window_settings::JpegVal.defaultText, nullptr, [](Form1& f, int v) { return f.Slider1.setValue(v); },
     [](const Form1& f) { return f.Slider1.value(); }},
    {window_settings::AutoSave.key, window_settings::AutoSave.defaultText, nullptr, [](Form1& f, int v) { return f.chkAutoSave.setValue(v); },
     [](const Form1& f) { return f.chkAutoSave.value(); }},
    {window_settings::OverWrite.key, window_settings::OverWrite.defaultText, nullptr, [](Form1& f, int v) { return f.chkOverWrite.setValue(v); },
     [](const Form1& f) { return f.chkOverWrite.value(); }},
    {window_settings::SaveMode.key, window_settings::SaveMode.defaultText, nullptr, [](Form1& f, int v) { return f.optSaveMode.select(v); },
     [](const Form1& f) { return int(GetOptionIndex(f.optSaveMode)); }},
    {window_settings::FileName.key, window_settings::FileName.defaultText, &Form1::textFileName},
    {window_settings::Ketasu.key, window_settings::Ketasu.defaultText, &Form1::textKetasu},
    {window_settings::Settei.key, window_settings::Settei.defaultText, nullptr, [](Form1& f, int v) { return f.CmbSettei.setListIndex(v); },
     [](const Form1& f) { return f.CmbSettei.listIndex(); }},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run and yields the rows in the
// order listed.
std::span<const StoredSetting> settingsTable() { return kSettings; }
