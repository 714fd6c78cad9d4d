#pragma once
#include <string>

#include "platform/locale_format.h"

namespace zolbrant {

// The number, money and date formats of the user's locale, category by category as the C
// library picks them (LC_ALL, then LC_NUMERIC / LC_MONETARY / LC_TIME, then LANG). A category
// set to the plain C or POSIX locale, or to one that is not installed, keeps the plain format.
// The program installs the result with SetTextFormat once at start-up.
TextFormat UserLocaleTextFormat();

// The same for one named locale in every category.
TextFormat LocaleTextFormat(const std::string& name);

}  // namespace zolbrant
