#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Locale-free text for numbers and dates that are shown or stored: '.' as the
// decimal point, no digit grouping, whatever the process locale says. Built
// on std::to_chars / from_chars, which never read the locale.
class Invariant {
 public:
  using time_point = std::chrono::system_clock::time_point;

  // Fixed-point with `decimals` digits after the point (clamped to 0..99).
  // Rounds the shortest exact decimal form of v half away from zero, so 2.675
  // gives "2.68" and 2.5 gives "3". A result that rounds to zero carries no
  // minus sign. Non-finite values give "NaN", "Infinity", "-Infinity".
  static std::string Format(double v, int decimals);
  static std::string FormatInt(long long v);

  // The whole text must be a number: optional sign, digits, optional
  // fraction and exponent. No spaces, no thousands separators, no hex, no
  // inf/nan; out-of-range values are rejected too.
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<long long> ParseInt(std::string_view text);

  // "yyyy-MM-dd HH:mm:ss" in UTC; sub-seconds are dropped (towards the past).
  static std::string FormatDate(time_point t);
  // Exactly that format and a real calendar time; anything else is nullopt,
  // as is a date outside what time_point holds (about 1678 to 2262).
  static std::optional<time_point> ParseDate(std::string_view text);
};

}  // namespace engine
