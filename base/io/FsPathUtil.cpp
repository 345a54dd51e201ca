#include "base/io/FsPathUtil.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"

namespace Quiren::IO {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

std::string Join(const std::string& folder, const char* name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

Ref<Collections::StringList> FsPathUtil::GetFilesFromFolder(const String& folder, bool recursive) {
    if (folder.IsNull())
        throw ArgumentNullException(u"folder");
    Ref<Collections::StringList> files = Collections::StringList::CreateAllocated();
    // Folders still to list, in the order they must be visited (a stack of pending lists).
    std::vector<std::vector<std::string>> pending{{folder.ToUtf8()}};
    while (!pending.empty()) {
        if (pending.back().empty()) {
            pending.pop_back();
            continue;
        }
        std::string path = std::move(pending.back().front());
        pending.back().erase(pending.back().begin());
        std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
        if (!dir)
            ThrowPathError(errno, String::FromUtf8(path));
        std::vector<std::string> subfolders;
        while (dirent* entry = readdir(dir.get())) {
            std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            std::string full = Join(path, entry->d_name);
            struct stat info {};
            if (lstat(full.c_str(), &info) != 0)
                continue;
            if (S_ISDIR(info.st_mode)) {
                if (recursive)
                    subfolders.push_back(std::move(full));
            } else {
                files->Add(String::FromUtf8(full));
            }
        }
        if (!subfolders.empty())
            pending.push_back(std::move(subfolders));
    }
    return files;
}

}  // namespace Quiren::IO
