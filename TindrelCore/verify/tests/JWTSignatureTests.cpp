#include "TindrelCore/Tindrel.h"
#include "TindrelCore/knowledge/Explainer.h"
#include "TindrelCore/tests/SourceFiles.h"
#include "TindrelCore/text/Bytes.h"
#include "TindrelCore/verify/JWTSignature.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace tindrel;

namespace {

// Keys and tokens made by the openssl command line (tests/data/make-tokens.sh).
std::string dataFile(const std::string& name) {
    const char* root = std::getenv("TINDREL_SOURCE_DIR");
    std::optional<std::string> bytes;
    if (root) bytes = fixtures::readFile(std::string(root) + "/TindrelCore/verify/tests/data/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// A name missing from tokens.tsv gives an empty text, which no case expects.
std::string token(const std::string& name) {
    std::istringstream lines(dataFile("tokens.tsv"));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name + "\t")) return line.substr(name.size() + 1);
    return {};
}

VerificationKey keyFile(const std::string& name) {
    return VerificationKey::fromFile(name, dataFile(name));
}

std::string base64URL(std::string_view bytes) {
    std::string text = Bytes::base64Encode(bytes);
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text.substr(0, text.find('='));
}

std::string withPayload(const std::string& jwt, std::string_view json) {
    std::size_t first = jwt.find('.'), last = jwt.rfind('.');
    return jwt.substr(0, first + 1) + base64URL(json) + jwt.substr(last);
}

std::string withFlippedSignatureBit(const std::string& jwt) {
    std::size_t last = jwt.rfind('.');
    Bytes::Buffer signature = Bytes::base64URLDecode(jwt.substr(last + 1)).value_or("");
    if (!signature.empty()) signature[signature.size() / 2] ^= 0x10;
    return jwt.substr(0, last + 1) + base64URL(signature);
}

struct Checked {
    std::string signature;
    std::string key;
    Explainer::RiskLevel risk = Explainer::RiskLevel::info;
    std::string firstNextStep;
};

Checked check(std::string_view text, const VerificationKey& key) {
    DecodeChain chain = Tindrel::inspect(text);
    verifyJWTSignatures(chain, key);
    Checked checked;
    for (const DecodeResult& step : chain.steps) {
        if (step.kind != DetectionKind::jwt) continue;
        checked.signature = step.details.at("signature");
        checked.key = step.details.at("signature_key");
    }
    checked.risk = Explainer::riskLevel(chain);
    std::vector<std::string> next = Explainer::nextSteps(chain);
    if (!next.empty()) checked.firstNextStep = next.front();
    return checked;
}

constexpr const char* distrust =
    "Do not trust this token \u2014 its signature does not verify with the given key.";

} // namespace

TEST(JWTSignature, OpenSSLSignedTokensVerifyAndTamperedOnesDoNot) {
    struct Case {
        std::string token, keyFile, keyLabel;
    } cases[] = {
        {"HS256", "secret.txt", "secret.txt"},
        {"HS384", "secret.txt", "secret.txt"},
        {"HS512", "secret.txt", "secret.txt"},
        {"RS256", "rsa.pem", "rsa.pem"},
        {"RS384", "rsa-cert.pem", "rsa-cert.pem"},
        {"RS512", "rsa-pkcs1.pem", "rsa-pkcs1.pem"},
        {"PS256", "rsa.pem", "rsa.pem"},
        {"PS384", "rsa.pem", "rsa.pem"},
        {"PS512", "rsa-cert.pem", "rsa-cert.pem"},
        {"ES256", "ec-p256.pem", "ec-p256.pem"},
        {"ES384", "ec-p384.pem", "ec-p384.pem"},
        {"ES512", "ec-p521.pem", "ec-p521.pem"},
        {"ES256K", "ec-secp256k1.pem", "ec-secp256k1.pem"},
        {"EdDSA-Ed25519", "ed25519.pem", "ed25519.pem"},
        {"EdDSA-Ed25519", "ed25519.jwk", "ed25519.jwk"},
        {"EdDSA-Ed448", "ed448.pem", "ed448.pem"},
        {"ES256-kid-2024-05", "jwks.json", "jwks.json (kid 2024-05)"},
        {"ES256", "jwks.json", "jwks.json (kid 2024-05)"}, // no kid: every P-256 key is tried
        {"RS256", "jwks.json", "jwks.json (kid rsa-1)"},
        {"HS256", "jwks.json", "jwks.json (kid hmac)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token + " with " + c.keyFile);
        VerificationKey key = keyFile(c.keyFile);
        ASSERT_FALSE(key.problem()) << *key.problem();
        Checked good = check(token(c.token), key);
        EXPECT_EQ(good.signature, "verified");
        EXPECT_EQ(good.key, c.keyLabel);
        EXPECT_EQ(good.risk, Explainer::RiskLevel::info);
        for (const std::string& forged :
             {withPayload(token(c.token), R"({"sub":"admin","name":"Ada","iat":1700000000})"),
              withFlippedSignatureBit(token(c.token))}) {
            Checked bad = check(forged, key);
            EXPECT_EQ(bad.signature, "invalid") << forged;
            EXPECT_EQ(bad.risk, Explainer::RiskLevel::critical);
            EXPECT_EQ(bad.firstNextStep, distrust);
        }
    }
}

TEST(JWTSignature, AttacksAndUnfitKeysNeverVerify) {
    const std::string secret = "correct horse battery staple, but longer";
    struct Case {
        std::string name, token;
        VerificationKey key;
        std::string signature, keyLabel;
    } cases[] = {
        {"unsigned token", token("none"), keyFile("rsa.pem"), "invalid", "rsa.pem"},
        {"unsigned token, secret", token("none"), keyFile("secret.txt"), "invalid", "secret.txt"},
        {"HMAC over the public key PEM", token("HS256-rsa-pem"), keyFile("rsa.pem"),
         "not checked: this key cannot check HS256", "rsa.pem"},
        {"HMAC over the certificate PEM", token("HS256-rsa-cert"), keyFile("rsa-cert.pem"),
         "not checked: this key cannot check HS256", "rsa-cert.pem"},
        {"HMAC against a public JWK", token("HS256"), keyFile("ed25519.jwk"),
         "not checked: this key cannot check HS256", "ed25519.jwk"},
        {"ECDSA signature in DER", token("ES256-DER"), keyFile("ec-p256.pem"), "invalid", "ec-p256.pem"},
        {"kid names a key that did not sign", token("ES256-kid-2023-01"), keyFile("jwks.json"), "invalid",
         "jwks.json (kid 2023-01)"},
        {"curve does not fit", token("ES384"), keyFile("ec-p256.pem"),
         "not checked: this key cannot check ES384", "ec-p256.pem"},
        {"RSA token, EC key", token("RS256"), keyFile("ec-p256.pem"),
         "not checked: this key cannot check RS256", "ec-p256.pem"},
        {"RSA token, secret", token("RS256"), keyFile("secret.txt"),
         "not checked: this key cannot check RS256", "secret.txt"},
        {"JWK alg allows RS256 only", token("PS256"), keyFile("jwks.json"),
         "not checked: no key in this set can check PS256", "jwks.json"},
        {"Ed448 signature, Ed25519 key", token("EdDSA-Ed448"), keyFile("ed25519.pem"), "invalid",
         "ed25519.pem"},
        {"secret given directly", token("HS384"), VerificationKey::fromSecret("SECRET", secret), "verified",
         "SECRET"},
        {"direct secret keeps its newline", token("HS384"),
         VerificationKey::fromSecret("SECRET", secret + "\n"), "invalid", "SECRET"},
        {"unusable key file", token("RS256"), VerificationKey::fromFile("k.json", "{}"),
         "not checked: k.json holds neither a JWK nor a JWK Set", "k.json"},
    };
    for (const Case& c : cases) {
        Checked checked = check(c.token, c.key);
        EXPECT_EQ(checked.signature, c.signature) << c.name;
        EXPECT_EQ(checked.key, c.keyLabel) << c.name;
        EXPECT_EQ(checked.firstNextStep == distrust, c.signature == "invalid") << c.name;
    }
}

// Only the token step gains the two facts; every other fact of the chain stays as the engine wrote it.
TEST(JWTSignature, FindsTokensBehindOtherLayers) {
    const std::string jwt = token("ES256");
    for (const std::string& text : {"  " + jwt + "\n", Bytes::base64Encode(jwt)}) {
        DecodeChain chain = Tindrel::inspect(text), checked = chain;
        verifyJWTSignatures(checked, keyFile("ec-p256.pem"));
        ASSERT_EQ(std::ranges::count(chain.kinds(), DetectionKind::jwt), 1) << chain.shapeText();
        for (DecodeResult& step : checked.steps) {
            if (step.kind != DetectionKind::jwt) continue;
            EXPECT_EQ(step.details["signature"], "verified");
            EXPECT_EQ(step.details["signature_key"], "ec-p256.pem");
            step.details.erase("signature");
            step.details.erase("signature_key");
        }
        EXPECT_EQ(checked, chain);
    }
}

TEST(VerificationKey, ReadsKeyFormatsAndNeverTakesPublicKeysAsSecrets) {
    nlohmann::json offCurve = nlohmann::json::parse(dataFile("jwks.json"))["keys"][1];
    offCurve["y"] = offCurve["x"];
    struct Case {
        std::string name, bytes;
        std::optional<std::string> problem;
    } cases[] = {
        {"DER public key", dataFile("rsa.der"), std::nullopt},
        {"PEM private key", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n",
         "k holds no public key or certificate"},
        {"PEM block that is not a key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n",
         "k holds no public key or certificate"},
        {"EC point off the curve", offCurve.dump(), "k holds a JWK that cannot be used"},
        {"empty key set", R"({"keys":[]})", "k holds no key that can be used"},
        {"key set of unknown types", R"({"keys":[{"kty":"XYZ"}]})", "k holds no key that can be used"},
        {"JSON that is no key", R"({"alg":"HS256"})", "k holds neither a JWK nor a JWK Set"},
        {"OpenSSH key", "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMq user@host\n",
         "k holds an OpenSSH public key; convert it to PEM first (ssh-keygen -e -m PKCS8)"},
        {"empty file", "", "k is empty"},
        {"only a newline", "\n", "k is empty"},
        {"a secret", "s3cret\r\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerificationKey::fromFile("k", c.bytes).problem(), c.problem) << c.name;
    EXPECT_EQ(check(token("RS256"), keyFile("rsa.der")).signature, "verified");
}
