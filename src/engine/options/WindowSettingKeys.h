#pragma once

// The window's own thirteen settings: each key in the settings file and the text a first run (or
// a value that cannot be taken) falls back to. The window reads them into its controls; a run
// without a window reads the same keys.
struct WindowSettingKey {
  const char* key;
  const char* defaultText;
};

namespace window_settings {
inline constexpr WindowSettingKey SizeY{"SizeY", "480"};
inline constexpr WindowSettingKey SizeX{"SizeX", "640"};
inline constexpr WindowSettingKey Yoko{"Yoko", "2"};
inline constexpr WindowSettingKey Tate{"Tate", "2"};
inline constexpr WindowSettingKey ThHeight{"ThHeight", "240"};
inline constexpr WindowSettingKey ThWidth{"ThWidth", "320"};
inline constexpr WindowSettingKey JpegVal{"JpegVal", "90"};
inline constexpr WindowSettingKey AutoSave{"AutoSave", "1"};
inline constexpr WindowSettingKey OverWrite{"OverWrite", "1"};
inline constexpr WindowSettingKey SaveMode{"SaveMode", "0"};
inline constexpr WindowSettingKey FileName{"FileName", "Quiltra"};
inline constexpr WindowSettingKey Ketasu{"Ketasu", "3"};
inline constexpr WindowSettingKey Settei{"Settei", "0"};
}  // namespace window_settings
