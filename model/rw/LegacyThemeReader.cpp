#include "model/rw/LegacyThemeReader.h"

#include <atomic>

namespace Quiren::Tarnel {
namespace {

std::atomic<LegacyThemeReader::PackageReader> gPackageReader{nullptr};

}  // namespace

LegacyThemeReader::PackageReader LegacyThemeReader::SetPackageReader(PackageReader reader) noexcept {
    return gPackageReader.exchange(reader);
}

void LegacyThemeReader::Read(Document& document, std::span<const uint8_t> package) {
    if (PackageReader reader = gPackageReader.load())
        reader(document, package);
}

}  // namespace Quiren::Tarnel
