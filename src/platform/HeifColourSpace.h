#pragma once

#include <QColorSpace>

#include <libheif/heif.h>

// The colour space an nclx colour description (the code points video uses) stands for, or an
// invalid one when it is sRGB already or says nothing: the picture is then left as sRGB.
QColorSpace colourSpaceOfNclx(const heif_color_profile_nclx& nclx);
