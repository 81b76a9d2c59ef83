// Whose powers a run uses in the folder of its module: see note [identity].
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "disk/disk.h"
#include "disk/identity.h"

namespace Vorn {

namespace {

// note [identity]: a run may work in a folder that another user can write, as root or a build
// server's account regenerating a user's module. That user can plant a link at any name the
// run touches, or swap a folder on the module's path for a link, and so make the run write,
// create or read where they may not. Whoever owns a folder or link on the way from "/" to the
// module's folder can change what the folder's path stands for, so before it touches a file
// the run notes those owners. Root and the run's own user are trusted; when exactly one other
// user is among them, a run of root does all its file work with that user's file-system
// identity (setfsuid, setfsgid and the user's groups; the program has one thread, and these
// are per thread on Linux), so that their links lead only where they could go themselves and
// every file the run makes is theirs. Two or more other users cannot all be taken on: such a
// run writes nothing. A run without root's powers cannot take on another identity; it works
// as itself, and note [links] keeps it from following a link that another user made.
// Group-writable folders are not looked at: their members are trusted as the owner is.

constexpr int kMaxLinks = 40;  // as the kernel's own limit
// Asked for, these change nothing and give back the current file-system user and group.
constexpr uid_t kNoUser = static_cast<uid_t>(-1);
constexpr gid_t kNoGroup = static_cast<gid_t>(-1);
// More groups than a user is in on any sound system.
constexpr int kMostGroups = 65536;

// The names of a path, in order, without empty ones and ".".
std::deque<std::string> Names_Of(const std::string& Path) {
  std::deque<std::string> names;
  std::size_t start = 0;
  while (start <= Path.size()) {
    std::size_t slash = Path.find('/', start);
    if (slash == std::string::npos) slash = Path.size();
    std::string name = Path.substr(start, slash - start);
    if (!name.empty() && name != ".") names.push_back(std::move(name));
    start = slash + 1;
  }
  return names;
}

// The owner and group of every folder a name is looked up in on the way from "/" to Path, of
// the folder Path ends in, and of every link passed, links followed: whoever owns a folder
// chooses what the names in it stand for, and a link's owner chose where it leads. A folder
// left by ".." is not counted, as its owner cannot change where ".." leads. A path that ends
// early (a missing folder) has no more owners to note.
void Note_Owners(const std::string& Path, std::map<uid_t, gid_t>& Owners) {
  std::string whole = Path;
  if (whole.empty() || whole.front() != '/') {
    std::unique_ptr<char, decltype(&std::free)> here(getcwd(nullptr, 0), &std::free);
    if (!here) return;
    whole = std::string(here.get()) + "/" + whole;
  }
  std::deque<std::string> rest = Names_Of(whole);
  std::string current = "/";
  struct stat info;
  if (lstat(current.c_str(), &info) != 0) return;
  const std::pair<uid_t, gid_t> top(info.st_uid, info.st_gid);
  std::pair<uid_t, gid_t> owner = top;  // of current
  int links = 0;
  while (!rest.empty()) {
    const std::string name = std::move(rest.front());
    rest.pop_front();
    // current is a folder reached without links, so its parent is the text in front of it.
    if (name == "..") {
      current = Folder_Of(current);
      if (lstat(current.c_str(), &info) != 0) return;
      owner = {info.st_uid, info.st_gid};
      continue;
    }
    Owners.insert(owner);
    const std::string next = current == "/" ? "/" + name : current + "/" + name;
    if (lstat(next.c_str(), &info) != 0) return;
    if (S_ISLNK(info.st_mode)) {
      Owners.emplace(info.st_uid, info.st_gid);
      if (++links > kMaxLinks) return;
      std::vector<char> target(PATH_MAX + 1);
      const ssize_t length = readlink(next.c_str(), target.data(), target.size());
      if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return;
      const std::string pointed(target.data(), static_cast<std::size_t>(length));
      if (pointed.front() == '/') {
        current = "/";
        owner = top;
      }
      std::deque<std::string> more = Names_Of(pointed);
      rest.insert(rest.begin(), more.begin(), more.end());
      continue;
    }
    // A file ends the path: its owner chose its text, not what its name stands for.
    if (!S_ISDIR(info.st_mode)) return;
    current = next;
    owner = {info.st_uid, info.st_gid};
  }
  Owners.insert(owner);
}

// The groups of User as the system's user database gives them, with Group first; only Group
// for a user the database does not know (a container's files of the host's users).
std::vector<gid_t> Groups_Of(uid_t User, gid_t& Group) {
  std::vector<char> room(1 << 14);
  passwd entry;
  passwd* found = nullptr;
  if (getpwuid_r(User, &entry, room.data(), room.size(), &found) != 0 || !found) return {Group};
  Group = found->pw_gid;
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  while (getgrouplist(found->pw_name, Group, groups.data(), &count) < 0 && count < kMostGroups) {
    groups.resize(static_cast<std::size_t>(count));
  }
  groups.resize(static_cast<std::size_t>(std::max(count, 0)));
  return groups;
}

}  // namespace

unsigned Working_User() { return static_cast<unsigned>(setfsuid(kNoUser)); }

bool Link_Owner_Trusted(unsigned Owner) { return Owner == 0 || Owner == Working_User(); }

Error Run_Identity::Take_For(const std::string& Folder) {
  std::map<uid_t, gid_t> owners;
  Note_Owners(Folder, owners);
  const uid_t self = geteuid();
  std::map<uid_t, gid_t> others;
  for (const auto& [user, group] : owners) {
    if (user != 0 && user != self) others.emplace(user, group);
  }
  if (others.empty() || self != 0) return {};
  if (others.size() > 1) {
    std::string users;
    for (const auto& [user, group] : others) {
      users += (users.empty() ? "" : ", ") + std::to_string(user);
    }
    return Failed("the folders on its path belong to more than one other user (" + users + ")");
  }
  const uid_t user = others.begin()->first;
  gid_t group = others.begin()->second;
  const std::vector<gid_t> groups = Groups_Of(user, group);

  Own_User = static_cast<unsigned>(setfsuid(kNoUser));
  Own_Group = static_cast<unsigned>(setfsgid(kNoGroup));
  const int own_count = getgroups(0, nullptr);
  std::vector<gid_t> own(static_cast<std::size_t>(std::max(own_count, 0)));
  if (own_count > 0 && getgroups(own_count, own.data()) < 0) own.clear();
  Own_Groups.assign(own.begin(), own.end());
  const std::string refused = "the identity of user " + std::to_string(user) +
                              ", who can change its folder, cannot be taken on";
  if (setgroups(groups.size(), groups.data()) != 0) {
    // Root of a user namespace that may not set groups (unshare -r) has no power over the
    // other users' files that they lack: it works as itself, as a run of any other user does.
    if (errno == EPERM) return {};
    return Failed(refused + " (" + std::strerror(errno) + ")");
  }
  Taken = true;
  setfsgid(group);
  setfsuid(user);
  if (static_cast<uid_t>(setfsuid(kNoUser)) != user ||
      static_cast<gid_t>(setfsgid(kNoGroup)) != group) {
    Give_Back();
    return Failed(refused);
  }
  return {};
}

// note [inputs read]: the Glade file and a --rules document are read as the module's files
// are written, so that a run gives the owner of a folder only text they could read. An input
// whose folders or links (the name's own links too) are in the hands of one other user is
// read with that user's identity: a link they plant, or a file of root's they rename into
// their folder, then leads only to what they could read themselves. An input whose path is
// all root's and the run's own is read as the run, though its module's folder be another
// user's: the caller named that file, and its text is theirs to give. A run that cannot take
// on another identity refuses an input whose name is a link of another user, as it leaves
// such an output alone (note [links]).
Error Run_Identity::Take_For_Input(const std::string& Name) {
  if (Error taken = Take_For(Name)) return taken;
  if (Leads_Through_Foreign_Link(Name)) {
    Give_Back();
    return Failed(kForeignLink);
  }
  return {};
}

// The user first: as root again, the run may set its groups back.
void Run_Identity::Give_Back() {
  if (!Taken) return;
  setfsuid(static_cast<uid_t>(Own_User));
  setfsgid(static_cast<gid_t>(Own_Group));
  std::vector<gid_t> groups(Own_Groups.begin(), Own_Groups.end());
  [[maybe_unused]] int restored = setgroups(groups.size(), groups.data());
  Taken = false;
}

Run_Identity::~Run_Identity() { Give_Back(); }

}  // namespace Vorn
