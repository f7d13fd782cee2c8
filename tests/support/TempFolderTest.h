#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A test that writes the files it reads into a temporary folder of its own.
class TempFolderTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;

  // Writes bytes as the file name in the folder; its path.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = temp.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
};
