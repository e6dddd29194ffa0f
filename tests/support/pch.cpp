// Carries the tests' precompiled headers.
