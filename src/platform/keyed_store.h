#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolbrant {

using Bytes = std::vector<std::uint8_t>;

// Binary values under a key path and a value name: the machine-wide settings store.
// Every write is atomic. A store that cannot be opened or written reports failure through the
// return values and never throws; callers keep their values in memory.
class KeyedStore {
 public:
  virtual ~KeyedStore() = default;

  // Creates the key when it is missing; false when the store is unusable.
  virtual bool OpenKey(const std::string& key) = 0;
  virtual bool KeyExists(const std::string& key) const = 0;
  virtual bool ValueExists(const std::string& key, const std::string& name) const = 0;
  virtual std::vector<std::string> ValueNames(const std::string& key) const = 0;
  virtual std::optional<Bytes> Read(const std::string& key, const std::string& name) const = 0;
  virtual bool Write(const std::string& key, const std::string& name, const Bytes& data) = 0;
  virtual bool Delete(const std::string& key, const std::string& name) = 0;
};

}  // namespace zolbrant
