#pragma once
// Child programs and process figures shared by the benchmarks that run a
// peer program: started with argument lists, never through a shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline double cpu_seconds(const rusage& r)
{
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6;
}

// A process's CPU seconds so far, all its threads, those that ended too
// (its /proc stat), or -1 when it cannot be read.
inline double process_cpu_seconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The fields after the command name, which may hold spaces: state is
    // the first, utime and stime the 12th and 13th.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = close + 2; i <= stat.size(); ++i) {
        if (i == stat.size() || stat[i] == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += stat[i];
        }
    }
    if (fields.size() < 13)
        return -1;
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / double(sysconf(_SC_CLK_TCK));
}

// A process's CPU seconds so far from the scheduler's nanosecond count,
// all its threads, those that ended too (its CPU-time clock), or -1 when it
// cannot be read. The tick counts of its stat are a 30th of a second
// coarse, too coarse for a process that is nearly idle.
inline double process_cpu_seconds_fine(pid_t pid)
{
    clockid_t clock;
    timespec ts;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The high-water mark of resident memory (VmHWM) of a process, in MB (10^6
// bytes, as the goals are given).
inline double peak_rss_mb(const std::string& status_path = "/proc/self/status")
{
    std::ifstream status(status_path);
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atof(line.c_str() + 6) * 1024.0 / 1e6;
    return 0;
}

// CPU time the host of a virtual machine took from all its cores so far
// (/proc/stat's steal), in ms: while the host runs others on a core, a
// thread on it stands still, however idle the machine looks inside.
inline double stolen_ms()
{
    std::ifstream stat("/proc/stat");
    std::string cpu;
    double fields[8] = {0};
    stat >> cpu;
    for (double& f : fields)
        stat >> f;
    return cpu == "cpu" ? fields[7] * 1000.0 / double(sysconf(_SC_CLK_TCK)) : -1;
}

// The one-minute load average, or -1.
inline double load_average()
{
    double load = -1;
    if (FILE* avg = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(avg, "%lf", &load) != 1)
            load = -1;
        std::fclose(avg);
    }
    return load;
}

// Starts a program with an argument list, its output into out_file (or
// nowhere); returns its pid or -1.
inline pid_t spawn(const std::vector<std::string>& args, const char* out_file = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_file ? out_file : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs a program to its end: its exit code, or -1.
inline int run(const std::vector<std::string>& args, const char* out_file = nullptr)
{
    const pid_t pid = spawn(args, out_file);
    if (pid < 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Video packets in a file, as ffprobe reads them; -1 when it cannot.
inline int count_video_packets(const std::string& path)
{
    const std::string out = path + ".count";
    if (run({"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
             "stream=nb_read_packets", "-of", "csv=p=0", path},
            out.c_str())
        < 0)
        return -1;
    std::ifstream in(out);
    int n = -1;
    in >> n;
    std::remove(out.c_str());
    return n;
}

// The ffmpeg program's -progress file: whether a frame has been written
// yet, and the pictures it repeated and dropped to keep a constant rate.
inline bool progress_has_frame(const std::string& progress)
{
    std::ifstream in(progress);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 6, "frame=") == 0 && std::atoi(line.c_str() + 6) > 0)
            return true;
    return false;
}

inline void progress_dup_drop(const std::string& progress, int& dup, int& drop)
{
    std::ifstream in(progress);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 11, "dup_frames=") == 0)
            dup = std::atoi(line.c_str() + 11);
        else if (line.compare(0, 12, "drop_frames=") == 0)
            drop = std::atoi(line.c_str() + 12);
    }
}

} // namespace bench
