/* The floor of any process on the machine: nothing but the C library's start and exit. */
int main(void)
{
    return 0;
}
