/*
 * Converts numbers and UTC times to text and back without consulting the locale. Format rounds on
 * a string of decimal digits rather than on the double, so binary error never decides a rounding.
 * The parse functions demand that the whole text is used up and answer nullopt otherwise. Nothing
 * is kept between calls, so they can come in any order.
 */
#include "engine/core/Invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {
using namespace std::chrono;

// A leading '+' is allowed once; from_chars itself only takes '-'.
std::string_view StripPlus(std::string_view text) {
  // "+5" loses its sign, while "+-5" and a lone "+" stay as they are so that from_chars turns them
  // down.
  if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// Adds one to a string of decimal digits; "999" becomes "1000".
void IncrementDigits(std::string& digits) {
  // Carries from the last digit leftwards: "1299" turns both nines to 0, raises the 2 and stops at
  // "1300".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  // Reached only when no digit could absorb the carry, so the string grows by one.
  digits.insert(digits.begin(), '1');
}

// Pads on the left with zeros, so 7 at width 2 gives "07". A value wider than the width is written
// whole; the max with 0 keeps the count from going negative.
void AppendPadded(std::string& out, long long v, int width) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(static_cast<size_t>(std::max<long long>(0, width - (end - buf))), '0');
  out.append(buf, end);
}

// Reads exactly `count` ASCII digits at `at`; -1 on anything else.
int ReadDigits(std::string_view text, size_t at, size_t count) {
  // There is no bounds check here: the caller must know that at + count lies within the text, as
  // ParseDate does from its length test.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}
}  // namespace

std::string Invariant::Format(double v, int decimals) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 99);

  // Shortest round-trip form, "d.ddde+XX": the digits a reader thinks v is.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
  const std::string_view sci(buf, static_cast<size_t>(end - buf));
  const bool negative = sci.front() == '-';
  const size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  // from_chars refuses a leading '+', so it is stepped over in "e+03".
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  // Split into integer and fraction digits around the decimal point.
  const int pointAt = exponent + 1;
  std::string integer, fraction;
  // 0.05 is "5e-02": pointAt is -1, so one zero goes before the digit and the fraction is "05".
  if (pointAt <= 0) {
    integer = "0";
    fraction = std::string(static_cast<size_t>(-pointAt), '0') + digits;
  } else if (static_cast<size_t>(pointAt) >= digits.size()) {
    // 1500 is "1.5e+03": digits "15" with pointAt 4, so two zeros fill up the integer part.
    integer = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
  } else {
    integer = digits.substr(0, static_cast<size_t>(pointAt));
    fraction = digits.substr(static_cast<size_t>(pointAt));
  }

  const auto keep = static_cast<size_t>(decimals);
  if (fraction.size() > keep) {
    // The first dropped digit alone decides. The sign is held apart, so rounding up here means
    // away from zero.
    const bool roundUp = fraction[keep] >= '5';
    fraction.resize(keep);
    if (roundUp) {
      // Both parts are joined so that a carry can cross the point: 9.996 at 2 decimals goes from
      // "999" to "1000", giving "10" and "00". The split counts from the right because the carry
      // may have added a digit on the left.
      std::string all = integer + fraction;
      IncrementDigits(all);
      integer = all.substr(0, all.size() - keep);
      fraction = all.substr(all.size() - keep);
    }
  } else {
    fraction.append(keep - fraction.size(), '0');
  }

  // Tested after rounding, so -0.004 at 2 decimals gives "0.00".
  const bool allZero = integer.find_first_not_of('0') == std::string::npos &&
                       fraction.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (negative && !allZero) out.push_back('-');
  out += integer;
  if (keep > 0) {
    out.push_back('.');
    out += fraction;
  }
  return out;
}

std::string Invariant::FormatInt(long long v) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::optional<double> Invariant::ParseDouble(std::string_view text) {
  text = StripPlus(text);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it can't use, so the end pointer must be
  // checked to refuse "12abc". It also reads "inf" and "nan", which isfinite rules out.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> Invariant::ParseInt(std::string_view text) {
  text = StripPlus(text);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12.5" stops at the point and is refused, not cut to 12.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Invariant::FormatDate(time_point t) {
  // floor, unlike a truncating cast, keeps times before 1970 in the right day: one second before
  // the epoch gives 1969-12-31 and 23:59:59, never a negative time of day.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(t - day)};
  std::string out;
  out.reserve(19);
  AppendPadded(out, static_cast<int>(ymd.year()), 4);
  out.push_back('-');
  AppendPadded(out, static_cast<unsigned>(ymd.month()), 2);
  out.push_back('-');
  AppendPadded(out, static_cast<unsigned>(ymd.day()), 2);
  out.push_back(' ');
  AppendPadded(out, hms.hours().count(), 2);
  out.push_back(':');
  AppendPadded(out, hms.minutes().count(), 2);
  out.push_back(':');
  AppendPadded(out, hms.seconds().count(), 2);
  return out;
}

std::optional<Invariant::time_point> Invariant::ParseDate(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const int y = ReadDigits(text, 0, 4);
  const int mo = ReadDigits(text, 5, 2);
  const int d = ReadDigits(text, 8, 2);
  const int h = ReadDigits(text, 11, 2);
  const int mi = ReadDigits(text, 14, 2);
  const int s = ReadDigits(text, 17, 2);
  // The -1 from ReadDigits must be caught before month and day are cast to unsigned. Their upper
  // limits are left to ymd.ok(), which knows month lengths and leap years.
  if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
    return std::nullopt;
  }
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;

  const seconds total = sys_days{ymd}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s};
  // Checked in seconds first: the clock's own tick would overflow on far dates.
  if (total < ceil<seconds>(time_point::min().time_since_epoch()) ||
      total > floor<seconds>(time_point::max().time_since_epoch())) {
    return std::nullopt;
  }
  return time_point{duration_cast<time_point::duration>(total)};
}

}  // namespace engine
