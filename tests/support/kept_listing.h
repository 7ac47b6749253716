// A listing compared line by line with a copy kept beside the test, so that a
// rewrite of a table shows the first row that moved.
#pragma once

#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Path is relative to the source tree.
inline void ExpectKeptListing(const std::string &listing, const char *path)
{
    const std::string kept = ReadBytes(QString(MORVEL_SOURCE_DIR "/") + path);
    ASSERT_NE(kept, "<missing>") << path;
    std::istringstream want(kept), got(listing);
    std::string wantLine, gotLine;
    for (int lineNo = 1;; ++lineNo) {
        const bool moreWanted = bool(std::getline(want, wantLine));
        const bool moreGot = bool(std::getline(got, gotLine));
        if (!moreWanted && !moreGot)
            return;
        ASSERT_EQ(moreGot ? gotLine : "<end>", moreWanted ? wantLine : "<end>") << path << " line " << lineNo;
    }
}
