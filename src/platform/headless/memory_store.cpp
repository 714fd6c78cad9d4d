/*
 * Holds each key as a map from value name to bytes. Every operation checks the flags first, and
 * unusable overrides read-only.
 */
#include "platform/headless/memory_store.h"

namespace zolbrant {

bool MemoryStore::OpenKey(const std::string& key) {
  if (unusable_) return false;
  // An existing key still opens while read-only; only creating one needs write access.
  if (keys_.contains(key)) return true;
  if (read_only_) return false;
  // Default-inserts an empty value map, which creates the key.
  keys_[key];
  return true;
}

bool MemoryStore::KeyExists(const std::string& key) const {
  return !unusable_ && keys_.contains(key);
}

bool MemoryStore::ValueExists(const std::string& key, const std::string& name) const {
  if (unusable_) return false;
  const auto k = keys_.find(key);
  return k != keys_.end() && k->second.contains(name);
}

std::vector<std::string> MemoryStore::ValueNames(const std::string& key) const {
  std::vector<std::string> names;
  if (unusable_) return names;
  if (const auto k = keys_.find(key); k != keys_.end()) {
    for (const auto& [name, data] : k->second) names.push_back(name);
  }
  return names;
}

std::optional<Bytes> MemoryStore::Read(const std::string& key, const std::string& name) const {
  if (unusable_) return std::nullopt;
  const auto k = keys_.find(key);
  if (k == keys_.end()) return std::nullopt;
  const auto v = k->second.find(name);
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

bool MemoryStore::Write(const std::string& key, const std::string& name, const Bytes& data) {
  if (unusable_ || read_only_) return false;
  // operator[] creates the key and value if either is missing, and replaces any older bytes.
  keys_[key][name] = data;
  ++writes_;
  return true;
}

bool MemoryStore::Delete(const std::string& key, const std::string& name) {
  if (unusable_ || read_only_) return false;
  const auto k = keys_.find(key);
  // A missing key or name gives false. The key stays even when its last value is gone.
  return k != keys_.end() && k->second.erase(name) > 0;
}

}  // namespace zolbrant
