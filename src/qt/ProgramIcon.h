#pragma once

#include <QIcon>

// The program's icon from the resources, rendered at the sizes the desktop asks for, so small
// sizes stay crisp instead of being scaled down from a large one.
QIcon programIcon();
