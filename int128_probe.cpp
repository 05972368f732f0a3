// Compiles only where the compiler provides the __int128 extension type.
__int128 probe;
