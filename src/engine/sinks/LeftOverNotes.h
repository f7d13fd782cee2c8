#pragma once

#include "engine/sinks/PageSink.h"

#include <QStringList>

// What a front end says of the pages an earlier run left gathered: written now as their own file,
// carried on into this run's, or passed over with the reason, each in a line.
QStringList leftOverNotes(const LeftOverPages& pages);
