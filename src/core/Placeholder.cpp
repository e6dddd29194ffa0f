// Keeps the helper library non-empty until its first source lands.
