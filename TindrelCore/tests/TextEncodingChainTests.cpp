#include "EncodingFixtures.h"
#include "TindrelCore/Tindrel.h"
#include "TindrelCore/text/Bytes.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace tindrel;

namespace {

// Escapes everything but letters and digits, as a form encoder would for a token in a URL.
std::string percentEncode(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += "0123456789ABCDEF"[c >> 4];
        out += "0123456789ABCDEF"[c & 15];
    }
    return out;
}

} // namespace

TEST(TextEncodingChains, LayersPeelInOrder) {
    const std::string uuid = "550e8400-e29b-41d4-a716-446655440000";
    // 52 characters, so its Base64 ends in "==" and URL encoding has something to escape.
    const std::string token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJhZGEifQ.c2lnbmF0dXJl";
    struct Case {
        std::string input, shape;
    } cases[] = {
        {"%257B%2522user%2522%253A%2522ada%2522%257D", "url \u2192 url \u2192 json"},
        {"{&quot;user&quot;:&quot;ada&quot;}", "htmlEntities \u2192 json"},
        {percentEncode(Bytes::base64Encode(token)), "url \u2192 base64 \u2192 jwt \u2192 json"},
        {fixtures::hexOf(uuid), "hex \u2192 uuid"},
        {"0x" + fixtures::hexOf("{\"user\":\"ada\"}"), "hex \u2192 json"},
        {"\\u007B\\u0022user\\u0022:\\u0022ada\\u0022\\u007D", "unicodeEscape \u2192 json"},
        {"PMRHK43FOIRDUITBMRQSE7I=", "base32 \u2192 json"},
        {"%26lt%3Bb%26gt%3B", "url \u2192 htmlEntities"},
        {"&amp;lt;b&amp;gt;", "htmlEntities \u2192 htmlEntities"},
        {"{\"a\":\"caf\\u00e9\"}", "json"}, // the JSON reading outranks the escape walk
        {"3132333435", "unixTimestamp"},    // also hex of "12345", at lower confidence
        {"1700000000123", "unixTimestamp"},
        {"StV1DL6CwTryKyV", "base58"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tindrel::inspect(c.input).shapeText(), c.shape) << c.input;
}

TEST(TextEncodingChains, PlainTextStaysUnrecognised) {
    const char* cases[] = {
        "999999999", "hello world", "fish & chips", "100% sure", "C:\\Users\\ada", "12345678901",
    };
    for (const char* input : cases)
        EXPECT_FALSE(Tindrel::inspect(input).isRecognized()) << input;
}
