#include "TindrelCore/Redaction.h"
#include "TindrelCore/Samples.h"
#include "TindrelCore/Tindrel.h"

#include <gtest/gtest.h>

using namespace tindrel;
using Redaction::Mode;

namespace {

const std::string token(Samples::token);
const std::string tokenInBase64 =
    "ZXlKaGJHY2lPaUpJVXpJMU5pSXNJblI1Y0NJNklrcFhWQ0o5LmV5SnpkV0lpT2lJeE1qTTBOVFkzT0Rrd0lpd2libUZ0WlNJNklrRm"
    "tZU0JNYjNabGJHRmpaU0lzSW1saGRDSTZNVGN3TURBd01EQXdNQ3dpWlhod0lqb3hOekF3TURBek5qQXdmUS5XRmNBRDZ2MTdSanZs"
    "bjhJWGpqdGJ3RUZ4NFN3cmxfYzZOSlBCbUVyTld3";
const std::string bcrypt = "$2b$12$OPhhtMtaNQNWYDByjd/Aeuh.moH/h.Gx5nVV4BF/3RaEFzBxlg8cC";
const std::string argon =
    "$argon2id$v=19$m=65536,t=3,p=4$c29tZXNhbHR2YWx1ZQ$NhjVRuPkE8LULokiXwyEpigOkgIV5y5+MpAM96zb7o0";
const std::string keyLine1 = "MIIBVgIBADANBgkqhkiG9w0BAQEFAASCAUAwggE8AgEAAkEA";
const std::string keyLine2 = "q1w2e3r4t5y6u7i8o9p0a1s2d3f4g5h6j7k8l9z0x1c2v3b4";
const std::string privateKey =
    "-----BEGIN PRIVATE KEY-----\n" + keyLine1 + "\n" + keyLine2 + "\n-----END PRIVATE KEY-----";
const std::string certificate = "-----BEGIN CERTIFICATE-----\n" + keyLine1 + "\n-----END CERTIFICATE-----";

struct Case {
    std::string log;
    Mode mode;
    std::string expected;
};

} // namespace

TEST(Redaction, MasksEachSecretInPlaceAndKeepsEveryOtherByte) {
    const Case cases[] = {
        {"auth=" + token + " ok\n", Mode::secrets, "auth=<redacted JWT> ok\n"},
        {"user " + token, Mode::keepClaims,
         "user <redacted JWT HS256 sub=1234567890 exp=2023-11-14T23:13:20Z>"},
        {"wrapped " + tokenInBase64 + ".", Mode::secrets, "wrapped <redacted JWT>."},
        {"login " + bcrypt + " done", Mode::secrets, "login $2b$12$<redacted> done"},
        {"h=" + argon, Mode::secrets, "h=$argon2id$v=19$m=65536,t=3,p=4$<redacted>"},
        {"$6$Zq2mYH4k$sQkukAwyE2jQYtUC/HurLqKM02Hc4vMpK3nitxFQSJ.dvVgOokT0MMhaMzxMF13Bi", Mode::secrets,
         "$6$<redacted>"},
        {"GET /cb?code=SplxlOBeZQQYbYS6WxSbIA&state=xyz HTTP/1.1", Mode::secrets,
         "GET /cb?code=<redacted>&state=xyz HTTP/1.1"},
        {"client_secret=abc123XYZ&grant_type=client_credentials&api_key=&scope=read", Mode::secrets,
         "client_secret=<redacted>&grant_type=client_credentials&api_key=&scope=read"},
        {"key:\n" + privateKey + "\nnext", Mode::secrets,
         "key:\n-----BEGIN PRIVATE KEY-----\n<redacted>\n<redacted>\n-----END PRIVATE KEY-----\nnext"},
        {"-----BEGIN RSA PRIVATE KEY-----\r\n" + keyLine1 + "\r\n-----END RSA PRIVATE KEY-----\r\n",
         Mode::secrets, "-----BEGIN RSA PRIVATE KEY-----\r\n<redacted>\r\n-----END RSA PRIVATE KEY-----\r\n"},
        // Headers keep the scanner from reading this block; the key is masked all the same.
        {"-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,3F17\n\n" +
             keyLine1 + "\n-----END RSA PRIVATE KEY-----",
         Mode::secrets,
         "-----BEGIN RSA PRIVATE KEY-----\n<redacted>\n<redacted>\n\n<redacted>\n-----END RSA PRIVATE "
         "KEY-----"},
        {"-----BEGIN EC PRIVATE KEY-----\n" + keyLine1 + "\nab+/==\n2024-05-01 INFO cut short\n",
         Mode::secrets,
         "-----BEGIN EC PRIVATE KEY-----\n<redacted>\n<redacted>\n2024-05-01 INFO cut short\n"},
        {certificate + "\n", Mode::secrets, certificate + "\n"},
        {"id 3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f at 1700000000 {\"a\":1}", Mode::secrets,
         "id 3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f at 1700000000 {\"a\":1}"},
        {"id 3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f at 1700000000 {\"a\":1}", Mode::all,
         "id <redacted UUID> at <redacted Timestamp> <redacted JSON>"},
        {"x {\n  \"a\": 1,\n  \"b\": [2]\n} y", Mode::all,
         "x <redacted JSON>\n  <redacted>\n  <redacted>\n<redacted> y"},
        {"$ " + bcrypt + "\n" + certificate, Mode::all,
         "$ <redacted Hash>\n<redacted PEM>\n<redacted>\n<redacted>"},
        {"\xff t=" + token + "\n\xfe\xfe", Mode::secrets, "\xff t=<redacted JWT>\n\xfe\xfe"},
        {"", Mode::all, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Redaction::redact(c.log, c.mode), c.expected) << c.log;
}

TEST(Redaction, ChainToShareHoldsNoSecretButKeepsItsFacts) {
    struct ChainCase {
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
        {" " + bcrypt + "\n", Mode::secrets, {"OPhhtMtaNQNWYDByjd"}, "$2b$12$<redacted>"},
        {privateKey, Mode::secrets, {keyLine1, keyLine2}, "PRIVATE KEY \u2014 72 bytes DER"},
        {"client_secret=abc123XYZ&grant_type=client_credentials",
         Mode::secrets,
         {"abc123XYZ"},
         "client_secret = <redacted>\ngrant_type = client_credentials"},
        {"3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f", Mode::all, {}, "<redacted UUID>"},
    };
    for (const ChainCase& c : cases) {
        DecodeChain original = Tindrel::inspect(c.input);
        DecodeChain shared = Redaction::redactedChain(original, c.mode);
        ASSERT_EQ(shared.shape(), original.shape()) << c.input;
        EXPECT_EQ(shared.finalValue(), c.finalValue) << c.input;
        for (const std::string& secret : c.secrets) {
            EXPECT_EQ(shared.input.find(secret), std::string::npos) << secret;
            for (const DecodeResult& step : shared.steps) {
                EXPECT_EQ(step.output.find(secret), std::string::npos) << secret;
                for (const auto& [key, value] : step.details)
                    EXPECT_EQ(value.find(secret), std::string::npos) << key << " holds " << secret;
            }
        }
        EXPECT_EQ(shared.steps.front().summary, original.steps.front().summary) << c.input;
    }
    DecodeChain token = Tindrel::inspect(Samples::token);
    EXPECT_EQ(Redaction::redactedChain(token, Mode::secrets).steps.front().details,
              token.steps.front().details);
    DecodeChain uuid = Tindrel::inspect("3f2b8c1e-7d4a-4e5b-9c6f-1a2b3c4d5e6f");
    EXPECT_EQ(Redaction::redactedChain(uuid, Mode::secrets), uuid);
}

TEST(Redaction, TextAboutAChainLosesTheChainsSecrets) {
    DecodeChain chain = Tindrel::inspect("client_secret=abc123XYZ&code=42&state=s");
    EXPECT_EQ(Redaction::withoutSecretsOf("secret abc123XYZ, code 42, again abc123XYZ.", chain),
              "secret <redacted>, code 42, again <redacted>.");
    DecodeChain tokenChain = Tindrel::inspect(tokenInBase64);
    EXPECT_EQ(Redaction::withoutSecretsOf("it wraps " + token + " (" + tokenInBase64 + ")", tokenChain),
              "it wraps <redacted> (<redacted>)");
}
