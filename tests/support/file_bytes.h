// Whole files as bytes, for tests that write a file and read back what the
// program saved.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// The file's bytes; "<missing>" when it cannot be opened, so that a comparison
// with the expected bytes fails with a readable message.
inline std::string ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

inline void WriteBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}
