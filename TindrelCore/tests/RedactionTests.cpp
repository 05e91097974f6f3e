#include "TindrelCore/Redaction.h"
#include "TindrelCore/Samples.h"
#include "TindrelCore/tests/Fixtures.h"

#include <gtest/gtest.h>

using namespace tindrel;
using Redaction::Mode;

TEST(Redaction, MasksEachSecretInPlaceAndKeepsEveryOtherByte) {
    for (const fixtures::Row& row : fixtures::table("redaction.tsv"))
        EXPECT_EQ(Redaction::redact(row[1], *Redaction::modeNamed(row[0])), row[2]) << row.where;
}

TEST(Redaction, ChainToShareHoldsNoSecretButKeepsItsFacts) {
    const std::string token(Samples::token), tokenInBase64 = Bytes::base64Encode(token);
    const std::string keyLine1 = "MIIBVgIBADANBgkqhkiG9w0BAQEFAASCAUAwggE8AgEAAkEA";
    const std::string keyLine2 = "q1w2e3r4t5y6u7i8o9p0a1s2d3f4g5h6j7k8l9z0x1c2v3b4";
    struct Case {
        std::string input;
        Mode mode;
        std::vector<std::string> secrets;
        std::string finalValue;
    } cases[] = {
        {token, Mode::secrets, {token, "Ada Lovelace"}, "<redacted JWT>"},
        {token,
         Mode::keepClaims,
         {token, "Ada Lovelace"},
         "<redacted JWT HS256 sub=1234567890 exp=2023-11-14T23:13:20Z>"},
        {tokenInBase64, Mode::secrets, {tokenInBase64, token}, "<redacted JWT>"},
        {" $2b$12$OPhhtMtaNQNWYDByjd/Aeuh.moH/h.Gx5nVV4BF/3RaEFzBxlg8cC\n",
         Mode::secrets,
         {"OPhhtMtaNQNWYDByjd"},
         "$2b$12$<redacted>"},
        {"-----BEGIN PRIVATE KEY-----\n" + keyLine1 + "\n" + keyLine2 + "\n-----END PRIVATE KEY-----",
         Mode::secrets,
         {keyLine1, keyLine2},
         "PRIVATE KEY \u2014 72 bytes DER"},
        {"client_secret=abc123XYZ&grant_type=client_credentials",
         Mode::secrets,
         {"abc123XYZ"},
         "client_secret = <redacted>\ngrant_type = client_credentials"},
        {"3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f", Mode::all, {}, "<redacted UUID>"},
    };
    for (const Case& c : cases) {
        DecodeChain original = Tindrel::inspect(c.input);
        DecodeChain shared = Redaction::redactedChain(original, c.mode);
        ASSERT_EQ(shared.shape(), original.shape()) << c.input;
        EXPECT_EQ(shared.finalValue(), c.finalValue) << c.input;
        EXPECT_EQ(shared.steps.front().summary, original.steps.front().summary) << c.input;
        for (const std::string& secret : c.secrets) {
            EXPECT_EQ(shared.input.find(secret), std::string::npos) << secret;
            for (const DecodeResult& step : shared.steps) {
                EXPECT_EQ(step.output.find(secret), std::string::npos) << secret;
                for (const auto& [key, value] : step.details)
                    EXPECT_EQ(value.find(secret), std::string::npos) << key << " holds " << secret;
            }
        }
    }
    DecodeChain chain = Tindrel::inspect(token);
    EXPECT_EQ(Redaction::redactedChain(chain, Mode::secrets).steps.front().details,
              chain.steps.front().details);
    DecodeChain uuid = Tindrel::inspect("3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f");
    EXPECT_EQ(Redaction::redactedChain(uuid, Mode::secrets), uuid);
}

TEST(Redaction, TextAboutAChainLosesTheChainsSecrets) {
    DecodeChain chain = Tindrel::inspect("client_secret=abc123XYZ&code=42&state=s");
    EXPECT_EQ(Redaction::withoutSecretsOf("secret abc123XYZ, code 42, again abc123XYZ.", chain),
              "secret <redacted>, code 42, again <redacted>.");
    const std::string token(Samples::token), tokenInBase64 = Bytes::base64Encode(token);
    EXPECT_EQ(Redaction::withoutSecretsOf("it wraps " + token + " (" + tokenInBase64 + ")",
                                          Tindrel::inspect(tokenInBase64)),
              "it wraps <redacted> (<redacted>)");
}

TEST(Redaction, WholeTextMaskKeepsLinesAndTheWhiteSpaceAroundThem) {
    std::string text = " a b \r\n\n\tc\n";
    EXPECT_EQ(Redaction::applyEdits(text, Redaction::wholeTextEdits(text, "<redacted X>")),
              " <redacted X> \r\n\n\t<redacted>\n");
}
