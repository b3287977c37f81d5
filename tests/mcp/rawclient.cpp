// A program that is not Snipvale: connects straight to the socket given as its argument, sends a request,
// and prints how many bytes came back before the connection ended.
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        std::printf("no connection\n");
        return 0;
    }
    const char request[] = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\n";
    [[maybe_unused]] const ssize_t sent = ::send(fd, request, sizeof(request) - 1, MSG_NOSIGNAL);
    long total = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count <= 0)
            break;
        total += count;
    }
    std::printf("%ld\n", total);
    return 0;
}
