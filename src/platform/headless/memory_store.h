#pragma once
#include <map>
#include <string>

#include "platform/keyed_store.h"

namespace zolbrant {

// A keyed store held in memory, for tests and tools that must not touch the player's store.
// It can be made read-only or unusable to exercise the paths where the real store fails.
class MemoryStore final : public KeyedStore {
 public:
  bool OpenKey(const std::string& key) override;
  bool KeyExists(const std::string& key) const override;
  bool ValueExists(const std::string& key, const std::string& name) const override;
  // Sorted by name.
  std::vector<std::string> ValueNames(const std::string& key) const override;
  std::optional<Bytes> Read(const std::string& key, const std::string& name) const override;
  // Creates the key when it is missing.
  bool Write(const std::string& key, const std::string& name, const Bytes& data) override;
  // True when a value was there and is gone.
  bool Delete(const std::string& key, const std::string& name) override;

  bool Usable() const override { return !unusable_; }

  // Read-only: reads work, every change fails. Unusable: every operation fails.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  void SetUnusable(bool unusable) { unusable_ = unusable; }
  // Number of successful writes, so a test can tell that something was persisted.
  int WriteCount() const { return writes_; }

 private:
  std::map<std::string, std::map<std::string, Bytes>> keys_;
  bool read_only_ = false;
  bool unusable_ = false;
  int writes_ = 0;
};

}  // namespace zolbrant
