#include "request_signing.h"

#include <algorithm>

#include "md5.h"

RequestFields ParseRequestParams(const char* params) {
    RequestFields fields;
    CString text(params);
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(';', start);
        if (end < 0) end = text.GetLength();
        CString piece = text.Mid(start, end - start);
        start = end + 1;
        if (piece.IsEmpty()) continue;
        int colon = piece.Find(':');
        if (colon < 0)
            fields.push_back({piece, CString()});
        else
            fields.push_back({piece.Left(colon), piece.Mid(colon + 1)});
    }
    return fields;
}

CString UrlEncodeFormValue(const CString& value) {
    static const char kHex[] = "0123456789ABCDEF";
    CString encoded;
    for (int i = 0; i < value.GetLength(); ++i) {
        unsigned char c = (unsigned char)value.GetString()[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            encoded += (char)c;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

CString UrlDecodeFormValue(const CString& value) {
    std::string decoded;
    const std::string& s = value.str();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            decoded += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            decoded += (char)(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            decoded += s[i];
        }
    }
    return CString(decoded);
}

static RequestFields SortedByKey(RequestFields fields) {
    std::stable_sort(fields.begin(), fields.end(),
                     [](const RequestField& a, const RequestField& b) { return a.key.str() < b.key.str(); });
    return fields;
}

CString SignedRequestText(const RequestFields& fields) {
    CString text;
    for (const RequestField& field : SortedByKey(fields)) text += field.key + ":" + field.value + ";";
    return text;
}

CString RequestToken(const CString& signedText, const char* salt) {
    return Md5Hex(Md5Hex(signedText) + salt);
}

CString SignedRequestBody(const RequestFields& fields, const char* salt) {
    CString pairs;
    for (const RequestField& field : SortedByKey(fields)) {
        if (!pairs.IsEmpty()) pairs += "&";
        pairs += UrlEncodeFormValue(field.key) + "=" + UrlEncodeFormValue(field.value);
    }
    CString body;
    body.Format("%s&token=%s", pairs.GetString(), RequestToken(SignedRequestText(fields), salt).GetString());
    return body;
}
