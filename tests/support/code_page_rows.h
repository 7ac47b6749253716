// Fixtures for conversions between the code pages and Unicode.
#pragma once

#include <string>

// Every byte of the upper half of a code page, as Unicode says each is
// (code page 850 with the euro sign at 0xD5; 1252's five undefined bytes
// are no characters).
inline const std::string UpperHalf = [] {
    std::string bytes;
    for (int c = 0x80; c < 0x100; ++c)
        bytes += char(c);
    return bytes;
}();
inline const std::string Cp850Upper =
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈ€ÍÎÏ┘┌█▄¦Ì▀"
    "ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
inline const std::string Cp1252Upper = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                                "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";

