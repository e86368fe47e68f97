// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_query.h"

#include <cctype>

#include "shell/number_text.h"

namespace quib {

namespace {

// Turns the query of a page address into command-line options, page flags and warnings. readQuery
// cuts the text at each "&" and each pair at its first "=", decodes key and value apart, then
// matches the key. Options are appended in the order met, so a repeated key is passed on twice; an
// unknown key or a missing value becomes a warning and reading goes on. hexValue gives -1 for
// anything but a hex digit, by which decoded leaves a malformed escape as it stands.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "+" is a space and "%3A" a colon, as browsers encode them.
std::string decoded(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      plain += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // For "%3A" this is 3 * 16 + 10 = 58, the colon.
      plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// More steps than the ceiling (or past any integer) run the ceiling's.
std::string cappedFrames(const std::string& value, std::vector<std::string>& warnings) {
  const NumberText number = readNumber(value);
  // Text that is no number or holds a minus sign goes on unchanged, for readArguments to judge.
  const bool positive = number.end > 0 && value.find('-') == std::string::npos;
  if (!positive || (!number.outOfRange && *number.value <= kMaxPageFrames)) return value;
  warnings.push_back("frames=" + value + " is more than " + std::to_string(kMaxPageFrames) + ": " +
                     std::to_string(kMaxPageFrames) + " steps are run");
  return std::to_string(kMaxPageFrames);
}

}  // namespace

PageStart readQuery(const std::string& query) {
  PageStart start;
  size_t begin = !query.empty() && query[0] == '?' ? 1 : 0;
  while (begin < query.size()) {
    size_t end = query.find('&', begin);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(begin, end - begin);
    // After the last pair this is one past the end, which stops the loop.
    begin = end + 1;
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    // Split before decoding, so an encoded "&" or "=" stays part of its key or value. Without "=",
    // equals is npos and the whole pair is the key.
    const std::string key = decoded(pair.substr(0, equals));
    const bool hasValue = equals != std::string::npos;
    const std::string value = hasValue ? decoded(pair.substr(equals + 1)) : "";
    if (key == "play") {
      start.args.push_back("--play");
    } else if ((key == "level" || key == "frames") && !hasValue) {
      start.warnings.push_back("ignoring " + key + ": it needs a value");
    } else if (key == "level") {
      start.args.insert(start.args.end(), {"--level", value});
    } else if (key == "frames") {
      start.args.insert(start.args.end(), {"--frames", cappedFrames(value, start.warnings)});
      start.batch = true;
    } else if (key == "data" && value == "free") {
      start.freeData = true;
    } else if (key == "data") {
      start.warnings.push_back("ignoring data=" + value + ": the page knows only data=free");
    } else {
      start.warnings.push_back("ignoring unknown parameter " + key);
    }
  }
  return start;
}

}  // namespace quib
