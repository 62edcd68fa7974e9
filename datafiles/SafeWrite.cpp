// Replacing a file's whole content through a unique temporary and a rename, or carefully in place.
#include "datafiles/SafeWrite.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a chain of symbolic links at path ends on (path itself when it is no link). Empty for a
// loop or a chain too long to follow.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 2);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return {};
        std::string next(target.data(), static_cast<std::size_t>(n));
        if (next.front() != '/' && path.find('/') != std::string::npos)
            next = FolderOf(path) + "/" + next;
        path = std::move(next);
    }
    return {};
}

bool WriteAll(int fd, std::string_view bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Some file systems refuse to flush a folder; the rename has happened either way.
    ::fsync(fd);
    ::close(fd);
}

// Temporaries of this file whose process no longer runs were left by a save that was killed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::string prefix = name + std::string(kSaveTemporaryMarker);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (entryName.size() <= prefix.size() || entryName.substr(0, prefix.size()) != prefix)
            continue;
        const std::string rest(entryName.substr(prefix.size()));
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (pid <= 0 || end == rest.c_str() || *end != '-' || std::strlen(end + 1) != 6)
            continue;
        if (pid == static_cast<long>(::getpid()))
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// The mode a plain create would give. The file-mode mask is read from the system where it can be:
// setting it to read it would also affect files other threads create meanwhile.
mode_t NewFileMode()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return 0666 & ~static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The old content stays whole until the new bytes have room: the space is reserved before the first
// byte is overwritten, so a full disk fails the save without damage.
bool RewriteInPlace(int fd, std::string_view bytes)
{
    if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    return WriteAll(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

} // namespace

bool ReplaceFileContent(const std::string& path, std::string_view bytes, LinkHandling links)
{
    if (path.empty())
        return false;
    const bool refuseLinks = links == LinkHandling::kRefuse;
    if (refuseLinks) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return false;
    }
    const std::string target = refuseLinks ? path : FollowLinks(path);
    if (target.empty())
        return false;
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && !S_ISREG(info.st_mode))
        return false;
    // A file that cannot be opened for writing is not replaced behind its back.
    int existing = -1;
    if (exists) {
        existing = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (refuseLinks ? O_NOFOLLOW : 0));
        if (existing < 0)
            return false;
    }
    struct Closer {
        int& fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closeExisting{existing};

    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    RemoveStaleTemporaries(folder, name);
    std::string temp = target + std::string(kSaveTemporaryMarker) + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return exists && RewriteInPlace(existing, bytes);

    if (exists && (info.st_uid != ::geteuid() || info.st_gid != ::getegid()))
        (void)!::fchown(fd, info.st_uid, info.st_gid); // allowed to root only; the mode is kept regardless
    bool ok = ::fchmod(fd, exists ? info.st_mode & 07777 : NewFileMode()) == 0;
    ok = ok && WriteAll(fd, bytes, 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
        SyncFolder(folder);
        return true;
    }
    const int renameError = errno;
    ::unlink(temp.c_str());
    // A folder that lets us add a file but not replace this one (a sticky folder): in place, as above.
    if (ok && exists && (renameError == EACCES || renameError == EPERM))
        return RewriteInPlace(existing, bytes);
    return false;
}
