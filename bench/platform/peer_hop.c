/* The peer of a chain hop: a static C program that, as a program of the
   suite does, starts, appends one screen (25 rows of 80 characters) to a log
   and hands on to the next program by exec, here itself, N times.
   peer_hop EXECS_LEFT LOG */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    char screen[25 * 81];
    for (int row = 0; row < 25; ++row) {
        memset(screen + row * 81, 'A' + row, 80);
        screen[row * 81 + 80] = '\n';
    }
    const int fd = open(argv[2], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, screen, sizeof screen) != (ssize_t)sizeof screen || close(fd) != 0) return 1;
    const long left = strtol(argv[1], NULL, 10);
    if (left <= 0) return 0;
    char next[24];
    snprintf(next, sizeof next, "%ld", left - 1);
    char* const args[] = {argv[0], next, argv[2], NULL};
    execv("/proc/self/exe", args);
    return 1;
}
