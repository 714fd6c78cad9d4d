#pragma once
#include <cstdint>
#include <string>

#include "persistence/profile.h"

namespace zolbrant {

// Marks the record as the one written by save number generation, with a checksum over
// everything before the checksum, in bytes the record leaves unused otherwise.
void SealProfile(ProfileRecord& record, std::int64_t generation);

// The save number of a sealed record; 0 for a record from before saves were numbered.
std::int64_t ProfileGeneration(const ProfileRecord& record);

// Why the record cannot be trusted, in plain words, or empty when it can: the fixed bytes every
// save writes, the seal, and values in range and consistent with each other.
std::string ProfileFault(const ProfileRecord& record);

}  // namespace zolbrant
