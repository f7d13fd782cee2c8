/*
 * Lists the window's thirteen stored settings, each with its key and default text. Six rows name a
 * TextBox member, whose text is stored as it stands. The rest have no member and pass an integer
 * through a setter and a getter on the form's slider, check boxes, option group and combo list.
 */
#include "app/SettingsTable.h"

#include "app/Form1.h"
#include "app/GetOptionIndex.h"

namespace {

const StoredSetting kSettings[] = {
    {"SizeY", "480", &Form1::textSizeY},
    {"SizeX", "640", &Form1::textSizeX},
    {"Yoko", "2", &Form1::textYOKO},
    {"Tate", "2", &Form1::textTATE},
    {"ThHeight", "240", &Form1::textThHeight},
    {"ThWidth", "320", &Form1::textThWidth},
    {"JpegVal", "90", nullptr, [](Form1& f, int v) { return f.Slider1.setValue(v); },
     [](const Form1& f) { return f.Slider1.value(); }},
    {"AutoSave", "1", nullptr, [](Form1& f, int v) { return f.chkAutoSave.setValue(v); },
     [](const Form1& f) { return f.chkAutoSave.value(); }},
    {"OverWrite", "1", nullptr, [](Form1& f, int v) { return f.chkOverWrite.setValue(v); },
     [](const Form1& f) { return f.chkOverWrite.value(); }},
    {"SaveMode", "0", nullptr, [](Form1& f, int v) { return f.optSaveMode.select(v); },
     [](const Form1& f) { return int(GetOptionIndex(f.optSaveMode)); }},
    {"FileName", "Quiltra", &Form1::textFileName},
    {"Ketasu", "3", &Form1::textKetasu},
    {"Settei", "0", nullptr, [](Form1& f, int v) { return f.CmbSettei.setListIndex(v); },
     [](const Form1& f) { return f.CmbSettei.listIndex(); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const StoredSetting> settingsTable() { return kSettings; }
