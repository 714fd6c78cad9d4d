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

  // One value of a write that must land whole or not at all.
  struct Value {
    std::string Key;
    std::string Name;
    Bytes Data;
  };
  // Writes every value in one transaction: after a crash either all of them are there or none.
  // A store without transactions writes them in turn.
  virtual bool WriteTogether(const std::vector<Value>& values) {
    for (const Value& value : values) {
      if (!Write(value.Key, value.Name, value.Data)) return false;
    }
    return true;
  }

  // False when the store exists but cannot be opened or read (damaged, unreadable, or a folder
  // it cannot be made in): what it lacks then says nothing about what was saved.
  virtual bool Usable() const { return true; }
  // Moves an unusable store aside (kept, not deleted) and starts an empty one in its place.
  // The kept file's path in kept_as. False when that was not possible.
  virtual bool SetAsideAndRecreate(std::string& /*kept_as*/) { return false; }
  // Where the store lives, for messages to the player.
  virtual std::string Location() const { return "the settings store"; }
};

}  // namespace zolbrant
