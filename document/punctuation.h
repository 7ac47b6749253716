// The marks after which deleting and undeleting by words and sentences stop.
#pragma once

inline bool IsPunctuationMark(char Ch)
{
    return Ch == '!' || Ch == ',' || Ch == '.' || Ch == ':' || Ch == '?';
}
