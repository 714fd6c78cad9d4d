// Program entry; the desktop window arrives with the presentation layer.
#include <cstdio>

int main() {
  std::fputs("Zolbrant: the desktop window is not built yet.\n", stderr);
  return 1;
}
