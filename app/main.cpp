// The windowed program: starts the dictionary application on the Qt backend.
#include <cstdio>

int main()
{
    std::puts("tamildict: the main window is not built yet");
    return 0;
}
