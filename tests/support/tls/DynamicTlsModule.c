/* A module with one thread-local variable: loaded by path once a process
 * runs, it has the C library allocate a block of its own for the variable
 * in each thread that first uses it. */
long* kelo_dynamic_tls_variable(void);

static __thread long g_variable;

long* kelo_dynamic_tls_variable(void) { return &g_variable; }
