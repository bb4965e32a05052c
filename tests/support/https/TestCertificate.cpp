/*
 * Generates a key, builds a certificate around it and signs it with that same key. Every field and
 * extension is set before the signing, because the signature covers them. Only the certificate
 * goes into the PEM file; the private key stays in memory.
 */
#include "tests/support/https/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace Testing {

namespace {

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it is self-signed.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("test certificate: bad extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the extension made here is still ours to free.
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder, const std::string& name)
    : pemFile_(folder / name) {
    key_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    certificate_ = X509_new();
    if (!key_ || !certificate_) throw std::runtime_error("test certificate: no key");
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate_, 2);
    BIGNUM* serial = BN_new();
    BN_rand(serial, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate_));
    BN_free(serial);
    // Starts a minute in the past, so a slightly late clock still finds it valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* subject = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate_, subject);
    AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    // Clients match an IP address against this extension, so the common name alone would not do.
    AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1");
    if (!X509_sign(certificate_, key_, EVP_sha256())) throw std::runtime_error("test certificate: not signed");
    FILE* file = std::fopen(pemFile_.c_str(), "w");
    if (!file) throw std::runtime_error("test certificate: cannot write " + pemFile_.string());
    PEM_write_X509(file, certificate_);
    std::fclose(file);
}

TestCertificate::~TestCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

}  // namespace Testing
