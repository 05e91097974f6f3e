#include "TindrelCore/Tindrel.h"
#include "TindrelCore/detectors/PEMDetector.h"
#include "TindrelCore/knowledge/Explainer.h"
#include "TindrelCore/tests/SourceFiles.h"
#include "TindrelCore/text/Bytes.h"
#include "TindrelCore/text/Clock.h"

#include <gtest/gtest.h>

using namespace tindrel;

namespace {

std::string block(const std::string& label, const std::string& body) {
    return "-----BEGIN " + label + "-----\n" + body + "\n-----END " + label + "-----\n";
}

std::string data(const std::string& name) {
    return fixtures::testData("x509/" + name).value_or("");
}

// The Base64 body of a DER buffer, as a PEM block carries it.
std::string derBlock(const std::string& label, std::string_view der) {
    return block(label, Bytes::base64Encode(der));
}

} // namespace

TEST(PEMDetector, FindsTheFirstWellFormedBlock) {
    const std::string key = block("PRIVATE KEY", "AAEC");
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> summary;
    } cases[] = {
        {"inside other text", "log line\n" + key + "trailing", "PEM: PRIVATE KEY (3 bytes DER)"},
        {"first of several", key + block("PUBLIC KEY", "AAECAw=="), "PEM: PRIVATE KEY (3 bytes DER)"},
        {"END label differs, later block wins",
         "-----BEGIN PUBLIC KEY-----\nAAEC\n-----END PRIVATE KEY-----\n" + block("RSA KEY", "AAECAw=="),
         "PEM: RSA KEY (4 bytes DER)"},
        {"label spaces trimmed", block(" EC KEY ", "AAEC"), "PEM: EC KEY (3 bytes DER)"},
        {"body split by tabs, CR LF and no-break spaces", block("DATA", "AA\tEC\r\nAA\u00A0EC"),
         "PEM: DATA (6 bytes DER)"},
        {"legacy encrypted key headers", block("RSA PRIVATE KEY", "Proc-Type: 4,ENCRYPTED\n\nAAEC"),
         std::nullopt},
        {"lower-case label", block("private key", "AAEC"), std::nullopt},
        {"empty body", block("PRIVATE KEY", ""), std::nullopt},
        {"body not Base64", block("PRIVATE KEY", "AAE"), std::nullopt},
        {"no END line", "-----BEGIN PRIVATE KEY-----\nAAEC\n", std::nullopt},
        {"plain text", "just some words", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<DecodeResult> step = PEMDetector().decode(c.text);
        ASSERT_EQ(step.has_value(), c.summary.has_value()) << c.name;
        if (step) {
            EXPECT_EQ(step->summary, *c.summary) << c.name;
        }
    }
}

TEST(PEMDetector, KeysRequestsAndUnreadableCertificatesTakeTheGenericForm) {
    struct Case {
        const char* name;
        std::string text;
        std::string label, bytes;
    } cases[] = {
        {"PKCS#8 private key", data("private-key.pem"), "PRIVATE KEY", "1217"},
        {"certificate request", data("request.pem"), "CERTIFICATE REQUEST", "271"},
        {"certificate that is not DER", derBlock("CERTIFICATE", "not a certificate"), "CERTIFICATE", "17"},
        {"indefinite length at the top", derBlock("CERTIFICATE", std::string("\x30\x80\x00\x00", 4)),
         "CERTIFICATE", "4"},
        {"five length octets",
         derBlock("TRUSTED CERTIFICATE", std::string("\x30\x85\0\0\0\0\x02\x05\x00", 9)),
         "TRUSTED CERTIFICATE", "9"},
    };
    for (const Case& c : cases) {
        std::optional<DecodeResult> step = PEMDetector().decode(c.text);
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(step->summary, "PEM: " + c.label + " (" + c.bytes + " bytes DER)") << c.name;
        EXPECT_EQ(step->output, c.label + " \u2014 " + c.bytes + " bytes DER") << c.name;
        EXPECT_EQ(step->details, (Details{{"label", c.label}, {"der_bytes", c.bytes}})) << c.name;
        EXPECT_TRUE(step->terminal) << c.name;
        EXPECT_EQ(step->confidence, 0.95) << c.name;
    }
}

TEST(PEMDetector, CertificateOutputListsTheFactsInOrder) {
    Clock::Pinned now(1893456000); // 2030-01-01
    std::optional<DecodeResult> step = PEMDetector().decode(data("leaf-san.pem"));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->summary, "X.509 certificate (CN=api.tindrel.test) valid (not expired)");
    EXPECT_EQ(step->output, "subject: CN=api.tindrel.test\n"
                            "issuer: CN=api.tindrel.test\n"
                            "notBefore: 2026-12-06T11:59:56Z\n"
                            "notAfter: 2036-12-03T11:59:56Z valid (not expired)\n"
                            "SAN: api.tindrel.test, *.tindrel.test, legacy.tindrel.test");
}

TEST(PEMDetector, ExpiryFollowsTheClock) {
    const std::string pem = data("no-cn.pem"); // notAfter 2028-01-10T11:59:56Z
    struct Case {
        double now;
        std::string summary, expired;
    } cases[] = {
        {1831000000, "X.509 certificate (CN=?) valid (not expired)", "false"},
        {1831118396, "X.509 certificate (CN=?) valid (not expired)", "false"}, // exactly notAfter
        {1831118397, "X.509 certificate (CN=?) EXPIRED", "true"},
    };
    for (const Case& c : cases) {
        Clock::Pinned now(c.now);
        std::optional<DecodeResult> step = PEMDetector().decode(pem);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->summary, c.summary) << c.now;
        EXPECT_EQ(step->details.at("expired"), c.expired) << c.now;
        EXPECT_EQ(step->output.find("subject:"), std::string::npos);
    }
}

TEST(PEMDetector, ExpiredCertificateRaisesRiskAndAsksForRenewal) {
    Clock::Pinned now(1893456000);
    DecodeChain chain = Tindrel::inspect(data("baltimore-cybertrust-root.crt"));
    ASSERT_EQ(chain.shapeText(), "pem");
    EXPECT_EQ(Explainer::riskLevel(chain), Explainer::RiskLevel::warning);
    std::vector<std::string> steps = Explainer::nextSteps(chain);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Renew the certificate \u2014 it has expired."),
              steps.end());
}
