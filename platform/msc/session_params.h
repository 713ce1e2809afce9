// The "key = value, key = value" parameter strings of the login and the session.
#pragma once

#include <map>
#include <string>

typedef std::map<std::string, std::string> ParamPairs;

// Splits the text into pairs, blanks around keys and values trimmed. False for a
// pair without "=" or with an empty key. A later pair replaces an earlier one.
bool ParseParamPairs(const char* text, ParamPairs* pairs);

// What a session asks of the voice. Speed, volume and pitch run from 0 to 100,
// 50 being the voice's own.
struct SessionParams {
    std::string voiceName;
    unsigned codePage = 936;  // the text's encoding
    int speed = 50;
    int volume = 50;
    int pitch = 50;
};

// Reads the session parameters; keys this engine does not know are ignored.
// Returns MSC_OK or MSC_ERROR_BAD_PARAMETERS (malformed, or a value out of range:
// the sample rate must be 16000, the encoding gb2312, gbk or utf8).
int ParseSessionParams(const char* text, SessionParams* params);

// The same text with the values of password-like keys masked, for the call log.
std::string MaskSecretParams(const char* text);
