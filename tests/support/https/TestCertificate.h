#pragma once
#include <filesystem>
#include <string>

using EVP_PKEY = struct evp_pkey_st;
using X509 = struct x509_st;

namespace Testing {

// A self-signed certificate for 127.0.0.1 made for one test run (EC P-256,
// valid for a day), with its PEM file written into `folder` for the client
// to take as its CA file.
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& folder, const std::string& name = "ca.pem");
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::filesystem::path& PemFile() const { return pemFile_; }
    EVP_PKEY* Key() const { return key_; }
    X509* Certificate() const { return certificate_; }

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
    std::filesystem::path pemFile_;
};

}  // namespace Testing
