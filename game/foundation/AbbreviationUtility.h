#pragma once

#include <cstdint>
#include <string>

namespace game::AbbreviationUtility {

// Counter text: from 1000 up, the value in thousands (K), millions (M) or billions (B) with one
// decimal, halves rounded away from zero (1250 gives 1.3K); below that the plain number (12.5, 999).
// Always '.' as the decimal separator, whatever the device's locale.
std::string AbbreviateNumber(double number);
std::string AbbreviateNumber(float number);
std::string AbbreviateNumber(int number);
std::string AbbreviateNumber(std::int64_t number);

}  // namespace game::AbbreviationUtility
