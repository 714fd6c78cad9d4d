#pragma once
#include <string>
#include <string_view>

namespace zolbrant {

// A stable decimal number made from the text of the machine's id file (its first 32 bits of
// hex), cut to six characters; "0" for a text without hex digits.
std::string MachineIdFromText(std::string_view id_file_text);
// From /etc/machine-id (or the D-Bus copy); "0" when neither can be read.
std::string MachineId();

// The host name with every space removed; "(Unknown)" when it cannot be read.
std::string ComputerNameFromText(std::string_view host_name);
std::string ComputerName();

}  // namespace zolbrant
