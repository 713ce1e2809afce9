// Signing of web requests: the parameters become a form body that ends with a
// token, the MD5 of the MD5 of the sorted "key:value;" text and the salt.
//
// Values are URL-encoded in the body, so a value from outside (a user id, a
// course path) can neither add a field nor change another one; the service
// decodes the body and signs the decoded values, as the client does.
#pragma once

#include <vector>

#include "cstring.h"

struct RequestField {
    CString key;
    CString value;
};
using RequestFields = std::vector<RequestField>;

// Splits a parameter text "key:value;key:value;" into fields: pieces end at
// ';', the key ends at the piece's first ':' (so a value may hold ':', as a
// drive letter does). Empty pieces are skipped.
RequestFields ParseRequestParams(const char* params);

// Percent-encoding of a form value: letters, digits and "-_.~" stay, every
// other byte (GBK bytes included) becomes "%XX".
CString UrlEncodeFormValue(const CString& value);
// The reverse: "%XX" becomes the byte, "+" a blank. Bad escapes stay as written.
CString UrlDecodeFormValue(const CString& value);

// The signed text: the fields sorted by key in byte order, each "key:value;".
CString SignedRequestText(const RequestFields& fields);
// The token: lower-case hex MD5 of (lower-case hex MD5 of the signed text + salt).
CString RequestToken(const CString& signedText, const char* salt);
// The body: "key=value" pairs (values encoded) in key order joined by '&',
// then "&token=" and the token.
CString SignedRequestBody(const RequestFields& fields, const char* salt);
