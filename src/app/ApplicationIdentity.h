#pragma once

// The program's name, organisation and version, as every Pixquilt process reports them
// (--version, the settings location).
void setApplicationIdentity();
