#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Test files that take a second or more to make (exiftool, a HEVC encoder), made once per build
// and then shared: CTest runs every test case in a process of its own, and many cases read the
// same file.

// The file make writes (it is given the path to write; it answers empty when it worked, else
// what went wrong), kept in the build's cache folder under a name drawn from key, which holds
// every input the file's content depends on. Read it, never change it: other processes read it
// too. Empty, with the reason in *why, when make fails.
QString cachedTestFile(const QByteArray& key, const QString& suffix, const std::function<QString(const QString&)>& make,
                       QString* why);
