// The headers nearly every test includes, compiled once and reused by every
// test executable (see tests/CMakeLists.txt): the program's Qt and standard
// headers, GoogleTest and Qt's test helpers.
#pragma once

#include "cmake/precompiled_qt.h"

#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>
