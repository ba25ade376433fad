"""The steps of the content build; see docs/content.md."""
