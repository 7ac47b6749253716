// Where the tests of the app folder find the built program: beside the test
// executables' folder, as the build lays it out.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

inline QString programPath()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../app/morvel").absoluteFilePath();
}
