// The byte that marks soft spaces in a document's lines. Any byte can be text,
// so a document marks them with a byte its text does not hold: 176 as long as
// it can, otherwise another one that no rule of the text gives a meaning.
#pragma once

#include <bitset>
#include <functional>
#include <string_view>

using TByteSet = std::bitset<256>;

// The byte files and the clipboard formats use for a soft space.
inline constexpr unsigned char StoredSoftByte = 176;

// Adds every byte of Text to Set.
void AddBytesOf(std::string_view Text, TByteSet &Set);
// Whether Text holds Byte (0 never counts: it marks nothing).
bool HoldsByte(std::string_view Text, unsigned char Byte);

// The soft-space byte for a document whose text holds the bytes Used, kept
// in code page 1252 (Ansi) or 850: 176 when free, else the first free byte
// that is no letter, no character of another rule and that no character
// becomes in a conversion to the other code page (the byte is kept through
// such conversions as it stands). 0 when every byte is taken.
unsigned char ChooseSoftByte(const TByteSet &Used, bool Ansi);
// The same choice, asking Holds whether the text holds a byte only where the
// byte could be chosen otherwise, in the order of the choice: a byte the
// text does not hold ends it.
unsigned char ChooseSoftByte(const std::function<bool(unsigned char)> &Holds, bool Ansi);
